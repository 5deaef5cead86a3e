// The profile's VIP passport and gifts.
#include "profile/user_data.h"

namespace vellorin {

namespace {

// A name's position is the number of its Gifts value, so the order here must match the enum. The
// name is what gets stored.
constexpr std::array<std::string_view, 4> giftNames{"None", "SimpleCoins", "TheVip", "VipCoins"};

bool storable(GiftsForYou gift) {
    return gift >= GiftsForYou::None && gift <= GiftsForYou::GoldCharacterFour;
}

}  // namespace

// Each product turns the passport on. The free one only raises its flag, while the paid ones clear
// that flag and add to the days left: 2 days and ThreeDays make 5.
void UserData::AddVipPasaporte(VipPasaporteProducts vipPasaporteProducts, int undifinedTimeDays) {
    const auto addPaidDays = [this](int days) {
        SetVipPassportFree10Minutes(false);
        keys::vipDays.add(days);
    };
    SetVIPPasaporte(true);
    switch (vipPasaporteProducts) {
        case VipPasaporteProducts::TeenSeconds:
            return SetVipPassportFree10Minutes(true);
        case VipPasaporteProducts::OneDay:
            return addPaidDays(1);
        case VipPasaporteProducts::ThreeDays:
            return addPaidDays(3);
        case VipPasaporteProducts::UndifinedTime:
            return addPaidDays(undifinedTimeDays);
    }
}

// The day is taken off before the check, so going from 1 to 0 ends the passport at once.
void UserData::VipPassportRestADay() {
    keys::vipDays.add(-1);
    if (VIPPassportDays() <= 0) SetVIPPasaporte(false);
}

// Paid days still left keep the passport on after the free time ends.
void UserData::VipPassportFreeEmpity() {
    SetVipPassportFree10Minutes(false);
    if (VIPPassportDays() <= 0) SetVIPPasaporte(false);
}

Gifts UserData::AreThereGiftToCollect() const {
    const auto found = std::ranges::find(giftNames, keys::storeGift.get());
    // A stored text that matches no name reads as no gift.
    return found == giftNames.end() ? Gifts::None : static_cast<Gifts>(found - giftNames.begin());
}

void UserData::SetAreThereGiftToCollect(Gifts gift) {
    const auto index = static_cast<std::size_t>(gift);
    if (index < giftNames.size()) keys::storeGift.set(giftNames[index]);
}

GiftsForYou UserData::GiftsAvalaibles() const {
    // The number comes from storage and may match no gift, so it is checked before use.
    const auto gift = static_cast<GiftsForYou>(keys::goldGift.get());
    return storable(gift) ? gift : GiftsForYou::None;
}

void UserData::SetGiftsAvalaibles(GiftsForYou gift) {
    if (storable(gift)) keys::goldGift.set(static_cast<int>(gift));
}

// Works out the gift that follows the stored one without storing it. One and Two lead to Three;
// the others, None included, lead to One.
GiftsForYou UserData::UpdateGift() const {
    using enum GiftsForYou;
    const GiftsForYou gift = GiftsAvalaibles();
    return gift == GoldCharacterOne || gift == GoldCharacterTwo ? GoldCharacterThree : GoldCharacterOne;
}

}  // namespace vellorin
