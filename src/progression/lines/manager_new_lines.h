// The lines panel of a machine: one row for each payline on sale, owned, ready to be added or waiting for a line
// point. Row 0 is line 6. Each level of the machine reveals one more row.
#pragma once

#include <array>

#include "progression/lines/lines_bar.h"
#include "progression/lines/news_manager.h"

namespace vellorin {

class ManagerNewLines : public Behaviour {
public:
    static constexpr int rowsInList = 24;
    static constexpr int spareRows = 2;  // the last ones, which never show
    static constexpr float rowHeight = 14;

    struct Row {
        Ref<Object> myLinea, myButtonAdd, IAlreadyHaveTheLine;
        Ref<Object> offer;    // the price of a line that is not owned,
        Ref<Object> padlock;  // and what stands in for its add button without a line point
        Ref<Label> nameOfTheLine;
    };

    Ref<Label> textLinePoints;
    Ref<NewsManager> managerNew;
    std::array<Row, rowsInList> rows;
    Ref<Object> containerAllLineasRectTransform;  // as high as the rows on show
    int countVisibleLines = 4;                    // rows beyond the machine's level
    Ref<LinesBar> linesBar;
    std::array<Color, 4> fontsColors;  // of the power, legend, antique and super lines
    Ref<Object> handTuto;              // a sibling of the rows; it moves to the first that can be added

    void onEnable() override;

    void ActualizeLinePoints(int linePointsValue);
    // The line of this row has just been bought.
    void ActualizeGUI(int lineBuyed);
    // Explains why a line cannot be added.
    void ButtonEmpityNotification();

private:
    void refresh();
    void nameRow(Label& name, int line, int place) const;
    void pointAtFirstOffer();

    int dontActiveThisLine = -1;  // the row bought last, whose marker comes in its own time
};

}  // namespace vellorin
