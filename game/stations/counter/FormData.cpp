/*
 * Makes up the details of one form and turns them into the text its widgets show. DrawFormData
 * fills a FormData from the random source, and ShownValue later picks the value for a widget by
 * the widget's name. The desk compares the player's entry with that same shown text, so the
 * formatting here also decides what has to be typed. Nothing is kept between calls except the
 * state of the caller's random source.
 */
#include "game/stations/counter/FormData.h"

#include <array>

#include "engine/core/Random.h"

namespace game {

namespace {
constexpr std::array<std::string_view, 8> kBoysNames{"JAKE", "KYLE", "RHYS", "JACOB", "JACK", "SMITH", "NOAH", "LIAM"};
constexpr std::array<std::string_view, 8> kGirlsNames{"EMMA", "MIA", "LILY", "ZOE", "AVA", "ELLA", "ROSE", "AMY"};
constexpr std::array<std::string_view, 9> kFatherNames{"JOE",   "JAMES", "DAVID", "ROBERT", "OSCAR",
                                                       "HARRY", "ROY",   "WHITE", "ECANS"};
constexpr std::array<std::string_view, 4> kResults{"A", "B", "C", "D"};

template <size_t N>
std::string DrawFrom(engine::Random& random, const std::array<std::string_view, N>& names) {
  // Both ends of the range can be drawn, hence N - 1: eight names give an index from 0 to 7.
  return std::string(names[static_cast<size_t>(random.RangeInclusive(0, static_cast<int32_t>(N) - 1))]);
}
}  // namespace

bool IsFemaleCustomer(int32_t picture) {
  // Any other number, even one outside the four pictures, counts as male.
  return picture == 1 || picture == 3;
}

FormData DrawFormData(engine::Random& random, int32_t customerPicture) {
  FormData d;
  d.female = IsFemaleCustomer(customerPicture);
  // One draw is made whichever list is used, and both lists hold eight names, so the gender does
  // not shift the values drawn after it. Adding, removing or moving a draw changes every later
  // value for a given seed.
  d.StudentName = d.female ? DrawFrom(random, kGirlsNames) : DrawFrom(random, kBoysNames);
  d.FatherName = DrawFrom(random, kFatherNames);
  d.Date = random.RangeInclusive(1, 30);
  d.Month = random.RangeInclusive(1, 12);
  d.Year = random.RangeInclusive(1980, 2014);
  d.EndDate = random.RangeInclusive(1, 30);
  d.EndMonth = random.RangeInclusive(1, 12);
  d.EndYear = random.RangeInclusive(1980, 2014);
  d.Result = DrawFrom(random, kResults);
  d.CurrentFine = random.RangeInclusive(10, 49);
  d.PrevFine = random.RangeInclusive(10, 49);
  d.LoanAmount = random.RangeInclusive(10, 49);
  d.RollNmbr = random.RangeInclusive(1000, 9998);
  d.AccountNumber = random.RangeInclusive(1111, 9998);
  return d;
}

std::string FormatDate(int32_t day, int32_t month, int32_t year) {
  // The longest result, such as "30/12/2014", has 10 characters and fits the desk's limit of 11
  // for an entry.
  return std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
}

std::string ShownValue(std::string_view widget, const FormData& d) {
  if (widget == "StudentName" || widget == "BeneficiaryName") return d.StudentName;
  if (widget == "FatherName") return d.FatherName;
  if (widget == "RollNumber") return std::to_string(d.RollNmbr);
  if (widget == "Result") return d.Result;
  if (widget == "AccountNumber") return std::to_string(d.AccountNumber);
  if (widget == "CurrentFine") return std::to_string(d.CurrentFine);
  if (widget == "PreviousFine") return std::to_string(d.PrevFine);
  // The total is worked out from the two fines shown, not drawn: 10 and 49 give 59, and the range
  // is 20 to 98.
  if (widget == "TotalFine") return std::to_string(d.CurrentFine + d.PrevFine);
  if (widget == "LoanAmount" || widget == "Amount") return std::to_string(d.LoanAmount);
  if (widget == "Gender") return d.female ? "FEMALE" : "MALE";
  if (widget == "DateOfBirth" || widget == "Date" || widget == "StartDate") return FormatDate(d.Date, d.Month, d.Year);
  if (widget == "EndDate") return FormatDate(d.EndDate, d.EndMonth, d.EndYear);
  return {};
}

}  // namespace game
