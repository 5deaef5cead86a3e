// A node of the scene tree: a name, a place, a size, and the behaviours that make it do something. Children are drawn
// over their parent, later siblings over earlier ones. Every object is also a fade group for all that it holds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/ref.h"

namespace vellorin {

class Behaviour;
class Graphic;
class Object;
class Touchable;

// The recipe of an object: it furnishes and wires a new, still sleeping object. Each use gives a fresh copy.
using Template = std::function<void(Object&)>;

class Object final : public Tracked {
public:
    explicit Object(std::string objectName);
    ~Object() override;

    std::string name;
    Vec3 position;  // in the parent
    Vec3 rotation;  // degrees
    Vec3 scale{1, 1, 1};
    Vec2 size;               // of its picture, its text box and its touch area
    Vec2 pivot{0.5f, 0.5f};  // where in that rectangle the position lies, from the lower left
    float alpha = 1;
    bool grey = false;   // the look of something locked, for this object and all below it
    bool clips = false;  // children are seen and touched only inside the rectangle

    // Punches and presses swing this on top of `scale`, so that overlapping ones can never leave the scale changed.
    Vec3 swell;
    float punchGain = 1;  // how much of a punch this object takes

    Object& addChild(std::string childName = {});
    // Builds a child whole and only then wakes it.
    Object& instantiate(std::string childName, const Template& recipe);
    // The object goes, with all below it, at the end of the frame. Searches no longer find it.
    void destroy();
    bool doomed() const { return doomed_; }

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* child(std::string_view childName) const;
    void setSiblingIndex(std::size_t index);

    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return live_; }

    Rect rect() const;
    Transform localTransform() const;
    Transform worldTransform() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 where);
    Vec3 worldRotation() const;
    void setWorldRotation(Vec3 degrees);

    template <class T, class... Args>
    T& add(Args&&... args) {
        // Behaviours that leave a step as the base has it are never queued for it.
        constexpr bool idleStart = requires {
            { &T::start } -> std::same_as<void (Behaviour::*)()>;
        };
        constexpr bool idleUpdate = requires {
            { &T::update } -> std::same_as<void (Behaviour::*)()>;
        };
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...), !idleStart, !idleUpdate));
    }

    template <class T>
    T* get() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }

    // The first T on this object or below it, shown or not.
    template <class T>
    T* getInChildren() const {
        if (auto* own = get<T>()) return own;
        for (const auto& each : children_) {
            if (auto* found = each->getInChildren<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    Touchable* touchable() const { return touchable_; }

private:
    friend class Behaviour;
    friend class Engine;

    Behaviour& attach(std::unique_ptr<Behaviour> behaviour, bool starts, bool updates);
    void refresh();
    void spreadLiveness(std::vector<Ref<Behaviour>>& affected);
    void retire();
    std::unique_ptr<Object> detach();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::vector<Graphic*> graphics_;
    Touchable* touchable_ = nullptr;
    std::uint32_t timesHidden_ = 0;  // a wait started before the last hiding is dropped
    bool active_ = true;
    bool live_ = false;
    bool sleeping_ = false;
    bool doomed_ = false;
};

}  // namespace vellorin
