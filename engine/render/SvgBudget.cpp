#include "engine/render/SvgBudget.h"

#include <cctype>

namespace engine {

std::string SvgOverBudget(std::string_view document) {
  if (document.size() > kLargestSvg) return "larger than " + std::to_string(kLargestSvg / 1024) + " KB";
  // Every tag that opens an element starts with a letter after its "<"; comments, declarations
  // and closing tags do not.
  size_t elements = 0;
  for (size_t at = document.find('<'); at != std::string_view::npos; at = document.find('<', at + 1)) {
    if (at + 1 < document.size() && std::isalpha(static_cast<unsigned char>(document[at + 1])) &&
        ++elements > kMostSvgElements)
      return "more than " + std::to_string(kMostSvgElements) + " elements";
  }
  return "";
}

}  // namespace engine
