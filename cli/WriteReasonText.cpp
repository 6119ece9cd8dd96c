#include "cli/WriteReasonText.h"

namespace velkor::cli {
namespace {

template <typename Number>
std::string NumberList(const std::vector<Number>& numbers) {
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i) list += (i ? ", " : "") + std::to_string(numbers[i]);
    return list;
}

std::string MismatchList(const std::vector<ReportMismatch>& mismatches) {
    std::string list;
    for (const ReportMismatch& mismatch : mismatches) {
        if (!list.empty()) list += "; ";
        list += "report " + std::to_string(mismatch.reportId) + (mismatch.reportBytes.size() == 1 ? " byte " : " bytes ") +
                NumberList(mismatch.reportBytes);
    }
    return list;
}

}  // namespace

std::string RefusedReportsText(const char* prefix, const std::vector<std::uint8_t>& reports, const std::string& why) {
    std::string text = prefix + NumberList(reports);
    if (!why.empty()) text += " (" + why + ")";
    return text;
}

std::string WriteReasonText(const WriteFailure& failure) {
    using Step = WriteFailure::Step;
    switch (failure.step) {
        case Step::None: break;
        case Step::Lock: return failure.systemText;
        case Step::BackupRead: return RefusedReportsText("Backup read refused: reports ", failure.refusedReports, failure.systemText);
        case Step::BackupStore: return "Can't store the backup: " + failure.systemText;
        case Step::Send: return RefusedReportsText("Refused reports: ", failure.refusedReports, failure.systemText);
        case Step::ReadBack: return RefusedReportsText("Read-back refused: reports ", failure.refusedReports, failure.systemText);
        case Step::Comparison: return "Mismatch: " + MismatchList(failure.mismatches);
    }
    return std::string();
}

}  // namespace velkor::cli
