/*
 * Turns events into lines of text and back. One name table serves both directions, so a kind
 * missing from it is written as "?" and cannot be read again.
 */
#include "SoakEvent.h"

#include <cstdio>
#include <ostream>
#include <sstream>

namespace soak {
namespace {

struct TName {
  TKind kind;
  const char* name;
};
constexpr TName kNames[] = {
    {TKind::Move, "move"},       {TKind::Down, "down"},
    {TKind::DoubleDown, "dbl"},  {TKind::Up, "up"},
    {TKind::Leave, "leave"},     {TKind::Wheel, "wheel"},
    {TKind::Key, "key"},         {TKind::Tick, "tick"},
    {TKind::Resize, "resize"},   {TKind::SystemState, "state"},
    {TKind::Restyle, "restyle"}, {TKind::Answer, "answer"},
    {TKind::Kill, "kill"},       {TKind::Paint, "paint"},
};

}  // namespace

std::string Describe(const TEvent& e) {
  const char* name = "?";
  for (const TName& n : kNames)
    if (n.kind == e.Kind) name = n.name;
  char buffer[128];
  // Nine significant digits bring a float back exactly: 3.9f is written as 3.9000001. Other kinds
  // write both integers even when unused, as in "leave 0 0", because Parse needs both.
  if (e.Kind == TKind::Move)
    std::snprintf(buffer, sizeof buffer, "%s %.9g %.9g", name, e.X, e.Y);
  else
    std::snprintf(buffer, sizeof buffer, "%s %d %d", name, e.A, e.B);
  return buffer;
}

bool Parse(const std::string& line, TEvent& e) {
  std::istringstream in(line);
  std::string name;
  if (!(in >> name)) return false;
  bool known = false;
  for (const TName& n : kNames) {
    if (name == n.name) {
      e.Kind = n.kind;
      known = true;
    }
  }
  if (!known) return false;
  // On false, e may already hold the new kind, so callers must drop it. Text after the two numbers
  // is ignored.
  if (e.Kind == TKind::Move) return static_cast<bool>(in >> e.X >> e.Y);
  return static_cast<bool>(in >> e.A >> e.B);
}

void Print(std::ostream& out, const std::vector<TEvent>& events) {
  for (const TEvent& e : events) out << "  " << Describe(e) << '\n';
}

}  // namespace soak
