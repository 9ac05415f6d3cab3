#pragma once

#include <utility>

// How a device or an outside service gets behind its interface.
//
//     class Ads : public Service<Ads> { public: virtual void Show() {} };   // the defaults do nothing
//     class LocalAds : public Ads { ... };                                  // a real one or a stand-in
//     Installed<LocalAds> ads{...};                                         // in the wiring, or in a test
//     Ads::Get().Show();                                                    // in the game
template <class Interface>
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    // The installed implementation, else the interface with its defaults.
    static Interface& Get() {
        // Never destroyed, because other statics still call it while the process ends.
        static Interface& fallback = *new Interface;
        return installed_ ? *installed_ : fallback;
    }

protected:
    static inline Interface* installed_ = nullptr;
};

// An implementation that answers for its interface as long as it lives.
template <class Implementation>
class Installed final : public Implementation {
public:
    using Implementation::Implementation;
    ~Installed() override { Implementation::installed_ = previous_; }

private:
    decltype(Implementation::installed_) previous_ = std::exchange(Implementation::installed_, this);
};
