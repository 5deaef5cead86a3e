// The widgets that show a balance or the time left.
#pragma once

#include "presentation/informative_bar.h"
#include "profile/watch.h"
#include "scenes/widgets/widgets.h"

namespace vellorin {

Picture iconOf(Consumibles currency);

// A plate with the currency's icon at its left end and the balance. The icon is its child "Icon". `spareRight` keeps
// the number clear of a button on its right end.
InformativeBar& currencyBar(Object& parent, Consumibles currency, Place place, float spareRight = 0);

// A plate with a clock and the hours and minutes left. It shows "--" until its Watch is started.
Watch& countdown(Object& parent, int hours, Place place);

}  // namespace vellorin
