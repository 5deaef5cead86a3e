// The contract of a thing that can be set up, spent and bought. What does not apply to a thing does nothing.
#pragma once

namespace vellorin {

template <class Price>
class ISalableObject {
public:
    // Refreshes what it shows from the profile.
    virtual void StartSet() = 0;
    virtual void SpendThis() {}
    virtual void BuyThis(Price /*cost*/) {}
    virtual void BuyThis() {}

protected:
    ~ISalableObject() = default;
};

}  // namespace vellorin
