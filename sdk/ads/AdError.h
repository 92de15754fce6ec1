#pragma once
#include <string>

namespace sdk {

// Why an ad could not be loaded, in the network's words.
struct AdError {
  std::string message;
};

}  // namespace sdk
