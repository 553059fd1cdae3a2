/*
 * Numbers a step at run time from its source location: the bare file name's FNV-1a hash, reduced
 * to 0 to 999, times 10,000, plus the line.
 */
#include "game/checkpoint.h"

#include <cstdint>
#include <string_view>

namespace game {

int step_number(const std::source_location& step) {
  std::string_view file = step.file_name();
  // With no slash, npos plus one wraps to 0, so the whole name stays.
  file = file.substr(file.find_last_of('/') + 1);
  std::uint32_t hash = 2166136261u;  // FNV-1a of the file's name
  for (const char byte : file) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619u;
  return static_cast<int>(hash % 1000) * 10000 + static_cast<int>(step.line());
}

}  // namespace game
