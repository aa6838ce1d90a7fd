#pragma once
// A tab page built the first time it is needed: when its tab is chosen, or when code
// first reaches it through this holder (which then reads as the page's pointer). A tab
// that is not opened in a run (the imagery, the tools, the maps, ...) then takes neither
// its controls' memory nor the time to lay them out. Set up runs once the page is held,
// so that it may reach the page through the holder itself.

#include <QWidget>

#include <functional>

namespace orbelune {

template <class TPage>
class TPageOnDemand {
public:
    // Build makes the page (on the tab's holder); SetUp connects and fills it.
    void Define(std::function<TPage*()> Build, std::function<void()> SetUp = {}) {
        FBuild = std::move(Build);
        FSetUp = std::move(SetUp);
    }
    bool Built() const { return FPage != nullptr; }
    TPage* get() const {
        if (FPage == nullptr && FBuild) {
            FPage = FBuild();
            if (FSetUp) FSetUp();
        }
        return FPage;
    }
    TPage* operator->() const { return get(); }
    operator TPage*() const { return get(); }

private:
    std::function<TPage*()> FBuild;
    std::function<void()> FSetUp;
    mutable TPage* FPage = nullptr;
};

}  // namespace orbelune
