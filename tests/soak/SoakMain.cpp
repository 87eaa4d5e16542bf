// velmora_soak: drives the real main window with a seeded random mix of
// every input it can get and checks the title bar's invariants after each.
//
//   velmora_soak [--events N] [--seed S] [--run-length N] [--keep-going]
//                [--event-budget-ms MS]
//   velmora_soak --replay FILE [--event-budget-ms MS]
//
// An event that takes longer than its budget (10 s by default) fails like
// a broken invariant, so a stall is reported with a replay too.
// Events are grouped in runs of a fresh window (--run-length, 5000 by
// default), each with its own seed drawn from S, so that a failure replays
// from a short list. A failure prints the run's seed and the shortest list
// of events found that still fails, and writes that list to a file that
// --replay reads.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "SoakEvent.h"
#include "SoakWorld.h"
#include "support/TestEnvironment.h"

namespace test {

// The soak judges the errors that escape handlers itself (TWorld::Check):
// outside a test there is nothing to fail, so the list is only cleared.
void ExpectNoUnhandledErrors() {
  TakeUnhandledErrors();
}

}  // namespace test

namespace {

struct TFailure {
  std::size_t At = 0;  // index of the event after which the check failed
  std::string What;
};

// How long one event may take (--event-budget-ms): an event that runs
// longer is a finding like a broken invariant, so a stall (a style that
// makes painting or applying looks crawl) is reported with its replay.
long long eventBudgetMs = 10000;

std::string StallMessage() {
  return "an event ran longer than the budget of " + std::to_string(eventBudgetMs) + " ms";
}

// Applies one event; a stall when it ran past the budget.
std::string ApplyTimed(soak::TWorld& world, const soak::TEvent& e) {
  const auto start = std::chrono::steady_clock::now();
  world.Apply(e);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  if (ms > eventBudgetMs) {
    std::cout << "(" << soak::Describe(e) << " took " << ms << " ms)\n";
    return StallMessage();
  }
  return "";
}

// Replays `events` on a fresh window; the first failed check, if any.
bool Replay(const soak::TStyles& styles, const std::vector<soak::TEvent>& events, TFailure& failure,
            long long* checks = nullptr) {
  soak::TWorld world(styles);
  for (std::size_t i = 0; i < events.size() && !world.Ended(); ++i) {
    std::string what = ApplyTimed(world, events[i]);
    if (what.empty()) what = world.Check();
    if (!what.empty()) {
      failure = {i, what};
      if (checks) *checks += world.Checks();
      return true;
    }
  }
  if (checks) *checks += world.Checks();
  return false;
}

// Removes events while the same check still fails: chunks of halving size.
std::vector<soak::TEvent> Shrink(const soak::TStyles& styles, std::vector<soak::TEvent> events,
                                 const std::string& what) {
  // Replays; few for a stall, each of which takes the stall's time again.
  int budget = what == StallMessage() ? 12 : 4000;
  for (std::size_t chunk = events.size() / 2; chunk >= 1 && budget > 0; chunk /= 2) {
    for (std::size_t i = 0; i < events.size() && budget > 0;) {
      std::vector<soak::TEvent> shorter(events.begin(), events.begin() + static_cast<long>(i));
      shorter.insert(shorter.end(),
                     events.begin() + static_cast<long>(std::min(events.size(), i + chunk)),
                     events.end());
      TFailure f;
      --budget;
      if (!shorter.empty() && Replay(styles, shorter, f) && f.What == what) {
        shorter.resize(f.At + 1);
        events = std::move(shorter);
      } else {
        i += chunk;
      }
    }
  }
  return events;
}

void Report(const soak::TStyles& styles, unsigned long long seed, long long run,
            const std::vector<soak::TEvent>& events, const TFailure& failure) {
  std::cout << "SOAK FAILURE in run " << run << " (seed " << seed << ") after event "
            << failure.At + 1 << ": " << failure.What << "\n";
  std::vector<soak::TEvent> prefix(events.begin(),
                                   events.begin() + static_cast<long>(failure.At + 1));
  std::vector<soak::TEvent> shortest = Shrink(styles, prefix, failure.What);
  const std::string file = "soak-failure-" + std::to_string(seed) + ".txt";
  {
    std::ofstream out(file);
    for (const soak::TEvent& e : shortest) out << soak::Describe(e) << '\n';
  }
  std::cout << "shortened to " << shortest.size() << " events (velmora_soak --replay " << file
            << "):\n";
  soak::Print(std::cout, shortest);
  std::cout << std::flush;
}

int Usage() {
  std::cerr << "usage: velmora_soak [--events N] [--seed S] [--run-length N] [--keep-going]\n"
               "                    [--event-budget-ms MS]\n"
               "       velmora_soak --replay FILE [--event-budget-ms MS]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long long total = 20000;
  unsigned long long seed = 1;
  long long runLength = 5000;
  bool keepGoing = false;
  std::string replay;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--events")
      total = std::atoll(value().c_str());
    else if (arg == "--seed")
      seed = std::strtoull(value().c_str(), nullptr, 10);
    else if (arg == "--run-length")
      runLength = std::max(1LL, std::atoll(value().c_str()));
    else if (arg == "--keep-going")
      keepGoing = true;
    else if (arg == "--replay")
      replay = value();
    else if (arg == "--event-budget-ms")
      eventBudgetMs = std::max(1LL, std::atoll(value().c_str()));
    else
      return Usage();
  }

  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  test::InstallEnvironment();

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velmora-soak-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const soak::TStyles styles = soak::LoadStyles(folder.string());
  struct TCleanup {
    std::filesystem::path folder;
    ~TCleanup() {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
  } cleanup{folder};

  if (!replay.empty()) {
    std::ifstream in(replay);
    std::vector<soak::TEvent> events;
    std::string line;
    while (std::getline(in, line)) {
      soak::TEvent e;
      if (soak::Parse(line, e)) events.push_back(e);
    }
    TFailure failure;
    if (Replay(styles, events, failure)) {
      std::cout << "fails after event " << failure.At + 1 << " of " << events.size() << ": "
                << failure.What << "\n";
      return 1;
    }
    std::cout << events.size() << " events replayed, every check holds\n";
    return 0;
  }

  const auto start = std::chrono::steady_clock::now();
  std::mt19937_64 seeds(seed);
  long long done = 0, checks = 0, runs = 0, findings = 0;
  soak::TWorld::TCoverage coverage;
  while (done < total) {
    const unsigned long long runSeed = seeds();
    std::mt19937_64 random(runSeed);
    std::vector<soak::TEvent> events;
    TFailure failure;
    bool failed = false;
    {
      soak::TWorld world(styles);
      const long long end = std::min(total, done + runLength);
      while (done < end && !world.Ended() && !failed) {
        for (const soak::TEvent& e : world.Next(random)) {
          events.push_back(e);
          std::string what = ApplyTimed(world, e);
          ++done;
          if (what.empty()) what = world.Check();
          if (!what.empty()) {
            failure = {events.size() - 1, what};
            failed = true;
            break;
          }
          if (world.Ended()) break;
        }
      }
      checks += world.Checks();
      coverage.Add(world.Coverage());
    }
    ++runs;
    if (failed) {
      ++findings;
      Report(styles, runSeed, runs - 1, events, failure);
      if (!keepGoing) break;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "soak: %lld events in %lld runs, %lld invariant checks, %.1f s, %lld finding%s (seed %llu)\n",
      done, runs, checks, seconds, findings, findings == 1 ? "" : "s", seed);
  std::printf(
      "      checks met: menus open %lld, a capture %lld (of a menu item %lld), maximized %lld, "
      "minimized %lld; broken styles refused %lld; controls destroyed %lld\n",
      coverage.MenuOpen, coverage.Captured, coverage.CapturedItem, coverage.Maximized,
      coverage.Minimized, coverage.StyleErrors, coverage.Killed);
  return findings ? 1 : 0;
}
