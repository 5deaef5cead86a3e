/*
 * On start, cuts a label's UTF-8 text into characters and logs them one by one.
 */
#include "presentation/developer_aids.h"

namespace vellorin {

void PutPointsModule::start() {
    // Bytes of the form 10xxxxxx continue a character, so a two-byte é is logged once.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    for (std::string_view rest = Ref(object().get<Label>())->text; !rest.empty();) {
        std::size_t length = 1;
        while (length < rest.size() && continuesCharacter(rest[length])) ++length;
        logLine(rest.substr(0, length));
        rest.remove_prefix(length);
    }
}

}  // namespace vellorin
