// The one dispatch point: no failure leaves it, with or without the
// application object that shows it.

#include <core/Application.h>
#include <core/Dispatch.h>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Takes the application object away for its lifetime.
class WithoutApplication {
public:
    WithoutApplication() : kept_(std::exchange(Application, nullptr)) {}
    ~WithoutApplication() { Application = kept_; }
    WithoutApplication(const WithoutApplication&) = delete;
    WithoutApplication& operator=(const WithoutApplication&) = delete;

private:
    TApplication* kept_;
};

} // namespace

TEST(Dispatch, WithoutTheApplicationObjectAFailureGoesToTheStandardError) {
    const WithoutApplication none;
    const struct {
        void (*dispatch)(const std::function<void()>&);
        const char* failure;
    } rows[] = {
        {DispatchGuarded, "at once"},
        {DispatchGuardedReportLater, "later, out of a paint"},
    };
    for (const auto& row : rows) {
        ::testing::internal::CaptureStderr();
        row.dispatch([&] { throw std::runtime_error(row.failure); });
        QCoreApplication::processEvents();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  std::string("brivane: ") + row.failure + "\n");
    }
}
