/*
 * Checks which error reports go out to the server and what they contain. Reports are made through
 * the shared ReportManager, and the frames it sent are compared whole or read field by field.
 */
#include "core/report/ReportManager.h"
#include "platform/device/Device.h"
#include "tenura/GameStateTest.h"

namespace zoltary {

namespace {

using ReportTest = GameStateTest;

// The empty text is the place of the throw: errors that are only constructed, never thrown, have
// none.
Bytes reportFrame(int32_t id, const std::string& errorClass, const std::string& text) {
    const Device& device = Device::instance();
    return frame(301, {id, errorClass, text, "", device.cpuArchitecture(), device.manufacturer(),
                       device.operatingSystem(), device.runtimeVersion()});
}

TEST_F(ReportTest, OnlyAnImmediateRepeatIsDropped) {
    ReportManager& reports = ReportManager::instance();
    reports.reportError(Error("broken", 1009));
    reports.reportError(Error("broken", 1009));
    reports.reportWarn("careful");
    // Equal to the first report, but sent again because the warning came between them. Only the
    // second call, directly after its equal, is dropped.
    reports.reportUncaughtError(Error("broken", 1009));
    reports.reportErrorEvent(ErrorEvent(ErrorEvent::ERROR, "no context", 3702));

    const Bytes broken = reportFrame(1009, "[class Error]", "Error broken");
    EXPECT_THAT(takeSent(), ElementsAre(broken, reportFrame(2, "", "careful"), broken,
                                        reportFrame(3702, "", "no context")));
}

TEST_F(ReportTest, AThrownErrorCarriesThePlaceOfItsThrow) {
    setUncaughtErrorHandler(
        [](const std::exception& error) { ReportManager::instance().reportError(error); });
    for (int round = 0; round < 2; ++round)
        runGuarded([] { throw Error("broken"); });
    // Must stay a statement of its own. The two rounds above throw from one place and give one
    // report; this throw has the same text but another place, so it gives the second.
    runGuarded([] { throw Error("broken"); });
    takeUncaughtErrors();

    const std::vector<Bytes> reports = takeSent();
    ASSERT_EQ(reports.size(), 2u) << "the same error from another place is no repeat";
    FrameReader sent(reports[0]);
    sent.readInt();
    sent.readText();
    EXPECT_EQ(sent.readText(), "Error broken");
    EXPECT_THAT(sent.readText(), testing::StartsWith("at tenura-tests+0x"));
}

TEST_F(ReportTest, AnOverlongTextIsCutAndCostsNoConnection) {
    ReportManager::instance().reportWarn(std::string(70'000, 'x'));
    FrameReader sent(takeSent().at(0));
    EXPECT_EQ(sent.readInt(), 2);
    EXPECT_EQ(sent.readText(), "");
    EXPECT_EQ(sent.readText().size(), 65'535u);
}

// Uses TEST without the fixture, so no container has been set up when the report is made.
TEST(EarlyReportTest, IsDroppedWithoutAContainer) {
    EXPECT_NO_THROW(ReportManager::instance().reportWarn("too early"));
}

} // namespace

} // namespace zoltary
