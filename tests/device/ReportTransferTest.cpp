/*
 * Runs a BoardLink against a simulated board and checks what travels in both directions. The image
 * is cut into five feature reports: one carries the first 48 configuration bytes, two the
 * modifiers and two the usage IDs, 32 bytes each. Discover has to come after the board is plugged
 * in and before a transfer. The tests then look at three things: the result the link returns, the
 * requests the platform recorded and the board's memory. Faults are set on the platform
 * beforehand, so a transfer meets them on its way.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BoardLinkFixture.h"

namespace velkor::test {
namespace {

using RequestKind = SimulatedPlatform::RequestKind;

// One board in use, its memory PatternImage(1) with firmware 21.3.
class ReportTransferTest : public BoardLinkFixture {
protected:
    void SetUp() override {
        BoardLinkFixture::SetUp();
        board = platform.PlugBoard("/sim/board", std::string("SN1"), TestImage().Pattern(1).Firmware(21, 3));
        link.Discover();
    }

    // Keeps the order in which the platform lists the requests, so comparing the result with a
    // list checks the sequence as well as the set.
    std::vector<SimulatedPlatform::Request> RequestsOf(RequestKind kind) const {
        std::vector<SimulatedPlatform::Request> found;
        for (const auto& request : platform.Requests(board))
            if (request.kind == kind) found.push_back(request);
        return found;
    }

    std::vector<std::uint8_t> ReportIdsOf(RequestKind kind) const {
        std::vector<std::uint8_t> ids;
        for (const auto& request : RequestsOf(kind)) ids.push_back(request.reportId);
        return ids;
    }

    DeviceId board = 0;
};

// In the order the link asks for them, which the tests compare too. ID 2 is not among them.
const std::vector<std::uint8_t> kAllFive = {1, 3, 4, 5, 6};

TEST_F(ReportTransferTest, FetchReplacesTheBoardBytesAndKeepsTheRest) {
    ConfigImage image = PatternImage(100);

    EXPECT_TRUE(link.Fetch(image).Succeeded());

    const ConfigImage& memory = platform.Memory(board);
    for (std::size_t i = 0; i < kImageArraySize; ++i) {
        // Only 48 configuration bytes travel, so from index 48 on the caller's own bytes must
        // survive: byte 48 stays 148 (100 + 48), where the board holds 49.
        const std::uint8_t expected = i < 48 ? memory.Configuration[i] : PatternImage(100).Configuration[i];
        EXPECT_EQ(image.Configuration[i], expected) << "configuration byte " << i;
    }
    // A fetch does take the firmware version from the board, unlike a send, which cannot change it
    // there.
    EXPECT_EQ(image.Configuration[ConfigByte::FirmwareHigh], 21);
    EXPECT_EQ(image.Modifier, memory.Modifier);
    EXPECT_EQ(image.UsageID, memory.UsageID);
    EXPECT_EQ(ReportIdsOf(RequestKind::GetFeature), kAllFive);
}

// The wire form, written out by hand rather than taken from the code's table.
TEST_F(ReportTransferTest, SendPutsEachPayloadBehindItsReportIdAndZerosAfterIt) {
    const ConfigImage image = PatternImage(100);
    struct Expected {
        std::uint8_t reportId;
        const ImageBytes* source;
        std::size_t first;
        std::size_t size;
    };
    const Expected expected[] = {
        {1, &image.Configuration, 0, 48}, {3, &image.Modifier, 0, 32}, {4, &image.Modifier, 32, 32},
        {5, &image.UsageID, 0, 32},       {6, &image.UsageID, 32, 32},
    };

    EXPECT_TRUE(link.Send(image).Succeeded());

    const auto sent = RequestsOf(RequestKind::SendFeature);
    // Stops the test on any other count, because the loop below uses the same index into the five
    // expected rows.
    ASSERT_EQ(sent.size(), 5u);
    for (std::size_t r = 0; r < sent.size(); ++r) {
        const Expected& e = expected[r];
        SCOPED_TRACE("report " + std::to_string(e.reportId));
        EXPECT_EQ(sent[r].reportId, e.reportId);
        EXPECT_EQ(sent[r].bytes[0], e.reportId);
        // Byte 0 is the report ID, so payload byte n sits at n + 1. For report 4, byte 1 is
        // Modifier[32] (196), byte 32 is Modifier[63] (227), and zeros follow from byte 33.
        for (std::size_t i = 1; i < kFeatureReportSize; ++i) {
            const std::uint8_t want = i <= e.size ? (*e.source)[e.first + i - 1] : 0;
            EXPECT_EQ(sent[r].bytes[i], want) << "byte " << i;
        }
    }
    // The board took everything but its own firmware version.
    ConfigImage stored = image;
    stored.Configuration[ConfigByte::FirmwareHigh] = 21;
    stored.Configuration[ConfigByte::FirmwareLow] = 3;
    // The tail was never sent, so the board keeps its own pattern there.
    for (std::size_t i = 48; i < kImageArraySize; ++i) stored.Configuration[i] = PatternImage(1).Configuration[i];
    EXPECT_EQ(platform.Memory(board), stored);
}

// The parameter is an index into kAllFive, not a report ID: 1 stands for report 3.
class RefusedReportTest : public ReportTransferTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RefusedReportTest, ARefusedFetchLeavesTheWholeImageAsItWas) {
    const std::uint8_t refused = kAllFive[GetParam()];
    platform.RefuseGet(board, refused);
    ConfigImage image = PatternImage(100);

    const TransferResult result = link.Fetch(image);

    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.RefusedReports(), Reports{refused});
    // A fetch is all or nothing: four reports did arrive, yet none of their bytes may show in the
    // image.
    EXPECT_EQ(image, PatternImage(100));
    EXPECT_EQ(ReportIdsOf(RequestKind::GetFeature), kAllFive);  // the rest were still asked for
}

TEST_P(RefusedReportTest, ARefusedSendStillSendsTheOthers) {
    const std::uint8_t refused = kAllFive[GetParam()];
    platform.RefuseSend(board, refused);
    const ConfigImage before = platform.Memory(board);
    const ConfigImage image = PatternImage(100);

    const TransferResult result = link.Send(image);

    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.RefusedReports(), Reports{refused});
    EXPECT_EQ(ReportIdsOf(RequestKind::SendFeature), kAllFive);
    // Each report's bytes on the board: new where accepted, old where refused.
    const ConfigImage& memory = platform.Memory(board);
    // One byte from each report's range is enough, since the two patterns differ there:
    // Modifier[0] is 65 on the board before and 164 in the image. Index 0 lies in report 3 and
    // index 63 in report 4.
    EXPECT_EQ(memory.Modifier[0], refused == 3 ? before.Modifier[0] : image.Modifier[0]);
    EXPECT_EQ(memory.Modifier[63], refused == 4 ? before.Modifier[63] : image.Modifier[63]);
    EXPECT_EQ(memory.UsageID[0], refused == 5 ? before.UsageID[0] : image.UsageID[0]);
    EXPECT_EQ(memory.UsageID[63], refused == 6 ? before.UsageID[63] : image.UsageID[63]);
    EXPECT_EQ(memory.Configuration[0], refused == 1 ? before.Configuration[0] : image.Configuration[0]);
}

// The range leaves out its end, giving 0 to 4, one for each entry of kAllFive.
INSTANTIATE_TEST_SUITE_P(EachReport, RefusedReportTest, ::testing::Range<std::size_t>(0, 5));

// A board whose descriptor declares shorter reports answers with fewer than
// 50 bytes; a get is complete once the report ID and the payload came.  A
// reply too short for the payload is named as such (the system calls it a
// success).
TEST_F(ReportTransferTest, AShortAnswerCountsWhenItHoldsThePayload) {
    struct Case {
        int replyLength;
        Reports failed;
        const char* reason;  // for the last report refused
    };
    // The length needed is the ID plus the payload: 49 bytes for report 1, 33 for the others. At
    // 48 only report 1 falls short; at 32 all do, and the reason is that of report 6, the last
    // one, hence "of 33".
    const Case cases[] = {{50, {}, ""},
                          {49, {}, ""},
                          {48, {1}, "reply of 48 of 49 bytes"},
                          {33, {1}, "reply of 33 of 49 bytes"},
                          {32, kAllFive, "reply of 32 of 33 bytes"},
                          {0, kAllFive, "reply of 0 of 33 bytes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replyLength);
        platform.SetGetReplyLength(board, c.replyLength);
        ConfigImage image = PatternImage(100);
        const TransferResult result = link.Fetch(image);
        EXPECT_EQ(result.RefusedReports(), c.failed);
        EXPECT_EQ(result.reason, c.reason);
        if (!c.failed.empty()) {
            EXPECT_EQ(image, PatternImage(100));
        }
    }
}

// Another report's bytes are never taken for the one asked for, by a read
// or by the read-back of a write.
TEST_F(ReportTransferTest, AReplyCarryingAnotherReportIsRefused) {
    // From here on, a get for report 4 is answered with report 3.
    platform.AnswerGetWith(board, 4, 3);
    ConfigImage image = PatternImage(100);
    const TransferResult result = link.Fetch(image);
    EXPECT_EQ(result.RefusedReports(), (Reports{4}));
    EXPECT_EQ(result.reason, "reply carries report 3, not 4");
    EXPECT_EQ(image, PatternImage(100));

    // The send is not affected by the wrong reply, so it is the read-back alone that fails the
    // check.
    EXPECT_TRUE(link.Send(image).Succeeded());
    const ReadBackResult check = link.Verify(image);
    EXPECT_FALSE(check.Matches());
    EXPECT_EQ(check.fetch.RefusedReports(), (Reports{4}));
}

TEST_F(ReportTransferTest, ABoardUnpluggedHalfwayFailsTheRest) {
    // Reports 1 and 3 still get through; their bytes must not reach the image either.
    platform.UnplugAfterFeatureRequests(board, 2);
    ConfigImage image = PatternImage(100);
    EXPECT_EQ(link.Fetch(image).RefusedReports(), (Reports{4, 5, 6}));
    EXPECT_EQ(image, PatternImage(100));

    // Without a refresh, the link still holds the board that is gone.
    const TransferResult sent = link.Send(image);
    EXPECT_EQ(sent.RefusedReports(), kAllFive);
    EXPECT_EQ(sent.reason, "No such device");
}

TEST_F(ReportTransferTest, WithoutAnOpenBoardNothingTravels) {
    link.Close();
    EXPECT_FALSE(link.HasOpenBoard());
    ConfigImage image = PatternImage(100);
    EXPECT_EQ(link.Fetch(image).RefusedReports(), (Reports{1, 3, 4, 5, 6}));
    EXPECT_EQ(image, PatternImage(100));
    EXPECT_EQ(link.Send(image).RefusedReports(), (Reports{1, 3, 4, 5, 6}));
    EXPECT_EQ(platform.FeatureRequestCount(board), 0u);
}

// Read-back after a send: what a verified write relies on.
TEST_F(ReportTransferTest, VerifyComparesEveryStoredByteButTheFirmwareVersion) {
    const ConfigImage image = PatternImage(100);  // its firmware bytes differ from the board's 21.3
    ASSERT_TRUE(link.Send(image).Succeeded());

    const ReadBackResult result = link.Verify(image);

    EXPECT_TRUE(result.Matches());
    EXPECT_TRUE(result.mismatches.empty());
    EXPECT_EQ(ReportIdsOf(RequestKind::GetFeature), kAllFive);
    EXPECT_EQ(RequestsOf(RequestKind::SendFeature).size(), 5u);  // verifying sends nothing
}

TEST_F(ReportTransferTest, VerifyNamesTheReportsAndBytesThatTheBoardKeptOld) {
    struct Case {
        // Byte positions count from the report ID at 0, so {1, 41} is Configuration[40]: 140 is
        // sent and the board keeps 41.
        std::vector<std::pair<std::uint8_t, std::size_t>> kept;  // report ID, report byte
        std::vector<ReportMismatch> found;
    };
    const Case cases[] = {
        {{{4, 7}, {4, 9}}, {{4, {7, 9}}}},
        {{{1, 41}}, {{1, {41}}}},  // the key-stroke length
        {{{6, 32}, {1, 1}}, {{1, {1}}, {6, {32}}}},  // in report order
        {{{1, 47}, {1, 48}}, {}},  // the firmware version: the board's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept.size());
        // A fresh board for each case, so bytes kept old in one do not show up in the next.
        SimulatedPlatform sticky;
        const DeviceId id = sticky.PlugBoard("/sim/sticky", std::string("SN9"), PatternImage(1));
        for (const auto& [report, byte] : c.kept) sticky.KeepOldByte(id, report, byte);
        BoardLink stickyLink(sticky);
        stickyLink.Discover();
        const ConfigImage image = PatternImage(100);

        ASSERT_TRUE(stickyLink.Send(image).Succeeded());  // the board says it took everything
        const ReadBackResult result = stickyLink.Verify(image);

        EXPECT_TRUE(result.fetch.Succeeded());
        EXPECT_EQ(result.Matches(), c.found.empty());
        EXPECT_EQ(result.mismatches, c.found);
    }
}

TEST_F(ReportTransferTest, ABoardThatRefusesTheReadBackFailsTheVerification) {
    platform.RefuseReadBack(board);
    ConfigImage before;
    ASSERT_TRUE(link.Fetch(before).Succeeded());  // before any send it still answers
    const ConfigImage image = PatternImage(100);
    ASSERT_TRUE(link.Send(image).Succeeded());

    const ReadBackResult result = link.Verify(image);

    EXPECT_FALSE(result.Matches());
    EXPECT_EQ(result.fetch.RefusedReports(), (Reports{1, 3, 4, 5, 6}));
    // A refused read-back is told by the fetch result, not as differing bytes. An empty mismatch
    // list alone therefore does not mean that the board matches.
    EXPECT_TRUE(result.mismatches.empty());
}

TEST_F(ReportTransferTest, VerifyWithoutAnOpenBoardDoesNotMatch) {
    link.Close();
    // This image equals the board's memory apart from the firmware version, which is not compared,
    // so the failure comes from the closed board and not from a difference.
    EXPECT_EQ(link.Verify(PatternImage(1)).fetch.RefusedReports(), (Reports{1, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace velkor::test
