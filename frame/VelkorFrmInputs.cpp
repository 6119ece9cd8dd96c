// Encoder modules and switches 17 to 32: the user's pick of a function or a
// ratio goes into the image, and the input's row shows it.
#include <wx/choice.h>

#include "frame/VelkorFrm.h"
#include "model/InputFunctions.h"

namespace velkor {

void VelkorFrm::FunctionPicked(int input) {
    const bool module = input <= kModuleCount;
    wxChoice* choice = module ? inputs_.ModuleFunction(input) : inputs_.SwitchFunction(input);
    const int picked = choice->GetSelection();
    inputs_.Took(choice, picked);
    const auto byte = module ? EncoderFunctionByte(picked) : SwitchFunctionByte(picked);
    if (byte) image_.Configuration[module ? ModuleFunctionOffset(input) : SwitchFunctionOffset(input)] = *byte;
}

void VelkorFrm::RatioPicked(int module) {
    wxChoice* ratio = inputs_.Ratio(module);
    const int picked = ratio->GetSelection();
    inputs_.Took(ratio, picked);
    if (const auto byte = RatioByte(picked)) image_.Configuration[ModuleRatioOffset(module)] = *byte;
    ShowLooks();
}

}  // namespace velkor
