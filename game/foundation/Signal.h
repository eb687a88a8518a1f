#pragma once
// A notice that many listeners can hear, with no argument or one. A listener
// is an (owner, method) pair; the same pair may be added twice and then runs
// twice. A raise walks the list as it was when the raise began, in the order
// the pairs were added, and skips owners that have been destroyed, so the
// listeners of a scene that is gone never run even if they never unsubscribed.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace game {

template <class... Args>
class Signal {
    static_assert(sizeof...(Args) <= 1, "a signal carries no argument or one");

  public:
    template <class Owner, class Base>
    requires std::is_base_of_v<Base, Owner> && std::is_base_of_v<engine::Object, Owner>
    void AddListener(Owner* owner, void (Base::*method)(Args...)) {
        if (!owner || !method) return;
        // Every change copies the list, so a raise in progress keeps its own.
        auto next = std::make_shared<List>();
        next->reserve(entries_->size() + 1);
        for (const Entry& e : *entries_)
            if (!e.alive.expired()) next->push_back(e);  // a dead owner's entries can never run again
        next->push_back(Entry{static_cast<const engine::Object*>(owner)->AliveToken(),
                              std::make_shared<MemberHandler<Base>>(static_cast<Base*>(owner), method)});
        entries_ = std::move(next);
    }

    // Removes every entry of the pair; nothing happens when it is not there.
    template <class Owner, class Base>
    requires std::is_base_of_v<Base, Owner>
    void RemoveListener(Owner* owner, void (Base::*method)(Args...)) {
        if (!owner || !method) return;
        const MemberHandler<Base> probe(static_cast<Base*>(owner), method);
        auto next = std::make_shared<List>();
        next->reserve(entries_->size());
        for (const Entry& e : *entries_)
            if (!e.handler->Same(probe)) next->push_back(e);
        entries_ = std::move(next);
    }

    void Invoke(Args... args) const {
        // Listeners added or removed by a handler count from the next raise.
        const std::shared_ptr<const List> snapshot = entries_;
        for (const Entry& e : *snapshot) {
            const std::shared_ptr<const bool> alive = e.alive.lock();
            if (!alive || !*alive) continue;
            e.handler->Call(args...);
        }
    }

    size_t ListenerCount() const { return entries_->size(); }

  private:
    struct Handler {
        virtual ~Handler() = default;
        virtual void Call(Args... args) const = 0;
        virtual bool Same(const Handler& other) const = 0;
    };

    template <class Base>
    struct MemberHandler final : Handler {
        MemberHandler(Base* o, void (Base::*m)(Args...)) : owner(o), method(m) {}
        void Call(Args... args) const override { (owner->*method)(args...); }
        bool Same(const Handler& other) const override {
            auto* o = dynamic_cast<const MemberHandler*>(&other);
            return o && o->owner == owner && o->method == method;
        }
        Base* owner;
        void (Base::*method)(Args...);
    };

    struct Entry {
        std::weak_ptr<const bool> alive;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> entries_ = std::make_shared<const List>();
};

}  // namespace game
