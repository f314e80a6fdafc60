#pragma once
// The commands of quorvane-tool. Each writes its result to out and its complaints to err
// and returns the exit code: 0 done, 2 bad arguments.
#include <ostream>
#include <span>
#include <string_view>

inline constexpr int kodZlychArgumentow = 2;

int PolecenieCatalogue(std::span<const std::string_view> argumenty, std::ostream& out, std::ostream& err);
int PolecenieDetect(std::span<const std::string_view> argumenty, std::ostream& out, std::ostream& err);
int PolecenieAnalyse(std::span<const std::string_view> argumenty, std::ostream& out, std::ostream& err);
int PolecenieScore(std::span<const std::string_view> argumenty, std::ostream& out, std::ostream& err);
