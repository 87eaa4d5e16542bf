#include <gtest/gtest.h>

#include "TestEnvironment.h"

namespace test {

namespace {

// Every test starts from a clean environment and ends with no error that
// escaped a handler unexamined.
class TEnvironmentGuard : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    ResetServices();
    TakeUnhandledErrors();  // anything raised between tests belongs to none
  }
  void OnTestEnd(const ::testing::TestInfo&) override { ExpectNoUnhandledErrors(); }
};

}  // namespace

void ExpectNoUnhandledErrors() {
  for (const std::string& error : TakeUnhandledErrors())
    ADD_FAILURE() << "an error escaped a handler: " << error;
}

}  // namespace test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  test::InstallEnvironment();
  ::testing::UnitTest::GetInstance()->listeners().Append(new test::TEnvironmentGuard);
  return RUN_ALL_TESTS();
}
