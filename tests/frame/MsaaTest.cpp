// What a Windows screen reader gets: the window's controls read back through
// Microsoft Active Accessibility, the way a screen reader asks for them
// (AccessibleObjectFromWindow on the control's window, then its name, role
// and state), not through the program's own objects.
#include <windows.h>
#include <oleacc.h>

#include <wx/statusbr.h>

#include <string>

#include "FrameFixture.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

// One control as MSAA describes it.
struct MsaaView {
    bool reached = false;  // AccessibleObjectFromWindow gave an object
    std::wstring name;
    std::wstring description;
    long role = 0;
    long state = 0;
};

MsaaView ViewThroughMsaa(wxWindow* control) {
    MsaaView view;
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(static_cast<HWND>(control->GetHWND()), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible))) ||
        !accessible)
        return view;
    view.reached = true;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name) {
        view.name = name;
        SysFreeString(name);
    }
    BSTR description = nullptr;
    if (SUCCEEDED(accessible->get_accDescription(self, &description)) && description) {
        view.description = description;
        SysFreeString(description);
    }
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(accessible->get_accRole(self, &value)) && value.vt == VT_I4) view.role = value.lVal;
    VariantClear(&value);
    if (SUCCEEDED(accessible->get_accState(self, &value)) && value.vt == VT_I4) view.state = value.lVal;
    VariantClear(&value);
    accessible->Release();
    return view;
}

std::wstring Wide(const wxString& text) { return text.ToStdWstring(); }

class MsaaTest : public FrameTest {};

TEST_F(MsaaTest, SlotsAreNamedTogglesThatSayWhenTheyWaitForAKey) {
    PlugBoard(0, "VK1", TestImage().ModuleFunction(3, 2).Slot(3, ModifierBit::Ctrl, 0x3A));  // module 3's first UP: ctl+F1
    Start();
    wxWindow* slot = frame->SlotButton(3);

    MsaaView view = ViewThroughMsaa(slot);
    ASSERT_TRUE(view.reached);
    EXPECT_EQ(view.name, L"Module 3, UP/On: ctl+F1");
    EXPECT_EQ(view.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_FALSE(view.state & STATE_SYSTEM_PRESSED);

    Click(frame->SlotButton(3));
    view = ViewThroughMsaa(slot);
    EXPECT_EQ(view.name, L"Module 3, UP/On: press a key\u2026");
    EXPECT_TRUE(view.state & STATE_SYSTEM_PRESSED);
}

TEST_F(MsaaTest, OverrunIsATogglePressedWhileOn) {
    PlugBoard(0, "VK1");
    Start();
    wxWindow* overrun = Find(ids::WxButton72);
    const bool wasOn = ShownText(ids::WxButton72) == "ON";
    EXPECT_EQ(ViewThroughMsaa(overrun).role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ((ViewThroughMsaa(overrun).state & STATE_SYSTEM_PRESSED) != 0, wasOn);
    Click(ids::WxButton72);
    EXPECT_EQ((ViewThroughMsaa(overrun).state & STATE_SYSTEM_PRESSED) != 0, !wasOn);
}

// Active Accessibility has no invalid state: the description says it.
TEST_F(MsaaTest, ARefusedTimingFieldSaysWhyInItsDescription) {
    PlugBoard(0, "VK1");
    Start();
    TypeInto(ids::WxEdit1, "300");
    EXPECT_EQ(ViewThroughMsaa(Find(ids::WxEdit1)).description, Wide(Status().Strip(wxString::both)));
    TypeInto(ids::WxEdit1, "20");
    EXPECT_EQ(ViewThroughMsaa(Find(ids::WxEdit1)).description, L"");
}

TEST_F(MsaaTest, StatusLineIsAStatusBarNamedByItsText) {
    PlugBoard(0, "VK1");
    Start();
    Click(ids::WxButton5);  // Refresh: a new status text
    const MsaaView view = ViewThroughMsaa(frame->GetStatusBar());
    ASSERT_TRUE(view.reached);
    EXPECT_EQ(view.role, ROLE_SYSTEM_STATUSBAR);
    EXPECT_EQ(view.name, Wide(Status().Strip(wxString::both)));
}

TEST_F(MsaaTest, ChoicesAndFieldsAreNamedByTheirMeaning) {
    PlugBoard(0, "VK1");
    Start();
    const std::pair<wxWindow*, const wchar_t*> kNames[] = {
        {RatioChoice(*frame, 1), L"Module 1 ratio"},
        {ModuleFunctionChoice(*frame, 1), L"Module 1 function"},
        {Find(ids::Selection), L"Encoder board"},
        {Find(ids::WxButton72), L"Overrun"},
        {Find(ids::WxButton71), L"Use HidMacros (own keys in use)"},
    };
    for (const auto& [control, name] : kNames) {
        const MsaaView view = ViewThroughMsaa(control);
        EXPECT_TRUE(view.reached) << control->GetName();
        EXPECT_EQ(view.name, name) << control->GetName();
    }
}

}  // namespace
}  // namespace velkor::test
