/*
 * Lets one tab of a strip be selected at a time. A click goes from the tab's button to the strip,
 * which switches the tabs and then tells its host; the tab itself just knows its index and its
 * strip.
 */
#include "shell/widgets/TabView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "platform/trace/Vendor.h"

static const Engine::Registration<TabBTN> tabRegistration;
static const Engine::Registration<TabView> registration;

void TabBTN::Init(TabView& strip, int index) {
    tabView = strip;
    tabIndex = index;
    SetState(true);
    info.tabButton->onClick = [this] { OnClick_Tab(); };
}

void TabBTN::SetState(bool clicked) {
    info.tabButton->Show(!clicked);
    info.pressedTabObject->SetActive(clicked);
    for (const auto& content : info.contents)
        content->SetActive(clicked);
}

void TabBTN::OnClick_Tab() {
    tabView->Click_Tab(tabIndex);
    // The publisher hears of the first two tabs of every strip by the names of the level list's.
    if (tabIndex == 0)
        Vendor::TraceEvent(TraceEvent::click_home);
    else if (tabIndex == 1)
        Vendor::TraceEvent(TraceEvent::click_travel);
}

void TabBTN::DeclareFields(Engine::Fields& fields) {
    fields.Add("tabButton", info.tabButton);
    fields.Add("pressedTabObject", info.pressedTabObject);
    fields.Add("contents", info.contents);
}

void TabView::Init() {
    int index = 0;
    for (const auto& tab : tabBtns)
        tab->Init(*this, index++);
}

void TabView::Click_Tab(int tabIndex) {
    // Checked before any tab changes, so a bad index leaves the strip as it was.
    if (tabIndex < 0 || tabIndex >= std::ssize(tabBtns))
        throw Engine::Error("{} has no tab {}", Object().Path(), tabIndex);
    // Everything goes off before the chosen tab goes on. An object listed in the contents of two
    // tabs therefore ends up visible if either one is the selected tab.
    for (const auto& tab : tabBtns)
        tab->SetState(false);
    tabBtns[tabIndex]->SetState(true);
    Engine::Call(onClickTab, tabIndex);
}

void TabView::DeclareFields(Engine::Fields& fields) {
    fields.Add("tabBtns", tabBtns);
}
