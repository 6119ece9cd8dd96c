#include "app/VelkorApp.h"

#include "device/PlatformFactory.h"
#include "frame/CompactStyle.h"
#include "frame/DesktopIdentity.h"
#include "frame/UserLanguage.h"
#include "frame/VelkorFrm.h"
#include "frame/WindowColours.h"

// The entry point is app/MainPosix.cpp or app/MainWindows.cpp: it answers the
// command line before the toolkit starts.
wxIMPLEMENT_APP_NO_MAIN(VelkorFrmApp);

// The application object is made before the toolkit starts, which reads
// the program's name as it starts.
VelkorFrmApp::VelkorFrmApp() { velkor::UseDesktopEntryName(); }

bool VelkorFrmApp::OnInit() {
    // The entry point has answered every argument the program could be
    // given before the toolkit started, so the base class's parsing is not called.
    velkor::UseUserLanguage(velkor::InstalledCatalogueFolder());
    velkor::ApplyCompactStyle();
    platform_ = velkor::MakePlatform();
    velkor::FrameServices services{*platform_};
    services.boardWatcher = velkor::MakeBoardWatcher;
    auto* frame = new velkor::VelkorFrm(services, nullptr);
    velkor::SetThemedBackground(frame, velkor::ColourOf(velkor::layout::kWindowColour));
    SetTopWindow(frame);
    frame->Show(true);
    return true;
}

int VelkorFrmApp::OnExit() { return 0; }
