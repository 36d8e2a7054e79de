#pragma once

namespace game {

// A screen as its tab sees it. The screen implements this and hands itself to its tab, so that the bar
// needs to know nothing of what lies behind the tab.
class TabScreen {
public:
    virtual bool CanShowUp() const = 0;
    virtual bool CanHideDown() const = 0;
    virtual void ShowUp() = 0;
    virtual void HideDown() = 0;

protected:
    TabScreen() = default;
    TabScreen(const TabScreen&) = default;
    TabScreen& operator=(const TabScreen&) = default;
    ~TabScreen() = default;
};

} // namespace game
