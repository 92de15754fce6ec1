#pragma once
#include <string>

namespace sdk {

// What goes with every ad request: who the audience is and what the ads may be.
struct AdRequest {
  // The app is directed at children: the network must treat the request accordingly.
  bool tagForChildDirectedTreatment = false;
  // The most mature content an ad may have ("G", "PG", "T", "MA"); empty leaves it to the network.
  std::string maxAdContentRating;
  // Set once the player has declined personalised advertising.
  bool nonPersonalized = false;
};

}  // namespace sdk
