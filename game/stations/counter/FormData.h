#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

namespace game {

// The made-up details printed on one customer's form, drawn afresh for every form.
struct FormData {
  std::string StudentName, FatherName, Result;
  int32_t Date = 0, Month = 0, Year = 0;                  // the date, date of birth or start date
  int32_t EndDate = 0, EndMonth = 0, EndYear = 0;         // form 9's end date, drawn on its own
  int32_t RollNmbr = 0, AccountNumber = 0;                // four digits
  int32_t CurrentFine = 0, PrevFine = 0, LoanAmount = 0;  // two digits
  bool female = false;                                    // the holder: the customer who brings it
};

// The lobby's four people by their picture number: 1 is a girl and 3 a woman, 2 a man and 4 a boy.
bool IsFemaleCustomer(int32_t picture);

// Every value drawn uniformly, in the order the game has always drawn them, so a seed gives the
// same forms; the holder's name is one that fits the customer at the desk, whose photo the library
// card shows.
FormData DrawFormData(engine::Random& random, int32_t customerPicture);

// "7/3/1995": day, month and year with no leading zeros.
std::string FormatDate(int32_t day, int32_t month, int32_t year);

// What the form widget of that name shows for this data; empty for a name no form uses.
std::string ShownValue(std::string_view widget, const FormData& data);

}  // namespace game
