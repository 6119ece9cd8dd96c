#pragma once

#include <wx/app.h>

#include <memory>

#include "device/HidPlatform.h"

// Starts the program: the one main window, on the real boards, or on the
// simulated ones that VELKOR_SIMULATOR names.
class VelkorFrmApp : public wxApp {
public:
    VelkorFrmApp();
    bool OnInit() override;
    int OnExit() override;

private:
    std::unique_ptr<velkor::HidPlatform> platform_;
};

wxDECLARE_APP(VelkorFrmApp);
