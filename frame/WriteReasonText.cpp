#include "frame/WriteReasonText.h"

#include <wx/intl.h>
#include <wx/translation.h>

namespace velkor {
namespace {

template <typename Number>
wxString NumberList(const std::vector<Number>& numbers) {
    wxString list;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i) list += ", ";
        list << static_cast<unsigned long>(numbers[i]);
    }
    return list;
}

int Count(std::size_t n) { return static_cast<int>(n); }

// The system's reason after velkor's words, in brackets, as the system gave it.
wxString WithSystemText(const wxString& text, const std::string& systemText) {
    return systemText.empty() ? text : text + " (" + wxString::FromUTF8(systemText) + ")";
}

// English says "reports" for a single report too, as velkor-cli does.
wxString RefusedText(const WriteFailure& failure) {
    const wxString reports = NumberList(failure.refusedReports);
    const int count = Count(failure.refusedReports.size());
    if (failure.step == WriteFailure::Step::BackupRead)
        // TRANSLATORS: %s lists the reports the board would not return ("1, 4").
        return wxString::Format(wxPLURAL("Backup read refused: reports %s", "Backup read refused: reports %s", count), reports);
    if (failure.step == WriteFailure::Step::ReadBack)
        // TRANSLATORS: %s lists the reports the board would not return ("1, 4").
        return wxString::Format(wxPLURAL("Read-back refused: reports %s", "Read-back refused: reports %s", count), reports);
    // TRANSLATORS: %s lists the reports the board refused to take ("1, 4").
    return wxString::Format(wxPLURAL("Refused reports: %s", "Refused reports: %s", count), reports);
}

wxString MismatchText(const std::vector<ReportMismatch>& mismatches) {
    wxString list;
    for (const ReportMismatch& mismatch : mismatches) {
        if (!list.empty()) list += "; ";
        const int bytes = Count(mismatch.reportBytes.size());
        const int report = static_cast<int>(mismatch.reportId);
        // TRANSLATORS: a report whose bytes the board holds otherwise: its number, then the bytes' numbers ("7, 9").
        list += wxString::Format(wxPLURAL("report %d byte %s", "report %d bytes %s", bytes), report, NumberList(mismatch.reportBytes));
    }
    // TRANSLATORS: %s lists the reports and bytes the board holds otherwise ("report 4 bytes 7, 9").
    return wxString::Format(_("Mismatch: %s"), list);
}

}  // namespace

wxString WriteReasonText(const WriteFailure& failure) {
    using Step = WriteFailure::Step;
    switch (failure.step) {
        case Step::None: break;
        // kBoardBusyText is in the catalogue; a lock that failed otherwise says so in the system's words.
        case Step::Lock: return wxGetTranslation(wxString::FromUTF8(failure.systemText));
        case Step::BackupStore: {
            const wxString why = wxString::FromUTF8(failure.systemText);
            // TRANSLATORS: %s is why, in the system's words.
            return wxString::Format(_("Can't store the backup: %s"), why);
        }
        case Step::BackupRead:
        case Step::Send:
        case Step::ReadBack: return WithSystemText(RefusedText(failure), failure.systemText);
        case Step::Comparison: return MismatchText(failure.mismatches);
    }
    return wxString();
}

}  // namespace velkor
