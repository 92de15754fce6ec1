/*
 * Holds the paper forms and the prompts as constant tables with a lookup for each. Widgets are
 * known by name, and ShownValue in FormData.cpp must know the same names for them to show a value.
 * The order of a form's fields must match KeyBoard's Form1 to Form10 vectors, because FormCounter
 * indexes both: the prompt comes from here, the text to compare with from there.
 */
#include "game/stations/counter/FormTable.h"

#include <array>
#include <utility>

namespace game {

namespace {
// Row 0 is form 1. The two lists may differ: form 3 shows Gender without asking for it, and form 5
// asks for the roll number before the name.
const std::array<FormPaper, kFormCount> kForms{{
    {{"StudentName", "RollNumber", "Result"}, {"StudentName", "RollNumber", "Result"}},
    {{"StudentName", "RollNumber"}, {"StudentName", "RollNumber"}},
    {{"StudentName", "FatherName", "DateOfBirth", "Gender"}, {"StudentName", "FatherName", "DateOfBirth"}},
    {{"Date", "RollNumber", "StudentName"}, {"Date", "RollNumber", "StudentName"}},
    {{"StudentName", "RollNumber", "CurrentFine", "PreviousFine", "TotalFine"},
     {"RollNumber", "StudentName", "CurrentFine", "PreviousFine", "TotalFine"}},
    {{"Date", "RollNumber", "StudentName"}, {"Date", "RollNumber", "StudentName"}},
    {{"BeneficiaryName", "AccountNumber", "StudentName", "RollNumber"},
     {"BeneficiaryName", "AccountNumber", "StudentName", "RollNumber"}},
    {{"StudentName", "RollNumber", "LoanAmount"}, {"StudentName", "RollNumber", "LoanAmount"}},
    {{"StartDate", "EndDate", "StudentName", "RollNumber"}, {"StartDate", "EndDate", "StudentName", "RollNumber"}},
    {{"Date", "RollNumber", "StudentName", "Amount"}, {"Date", "RollNumber", "StudentName", "Amount"}},
}};

// Each field is asked for in the same words on every form.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kPrompts{{
    {"StudentName", "Please Enter Student Name..."},
    {"RollNumber", "Please Enter Roll Number..."},
    {"Result", "Please Enter Result..."},
    {"FatherName", "Please Enter Father Name..."},
    {"DateOfBirth", "Please Enter Date Of Birth..."},
    {"Date", "Please Enter Date..."},
    {"CurrentFine", "Please Enter Current Fine..."},
    {"PreviousFine", "Please Enter Previous Fine..."},
    {"TotalFine", "Please Enter Total Fine..."},
    {"BeneficiaryName", "Please Enter Beneficiary Name..."},
    {"AccountNumber", "Please Enter Account Number..."},
    {"LoanAmount", "Please Enter Loan Amount..."},
    {"StartDate", "Please Enter Start Date..."},
    {"EndDate", "Please Enter End Date..."},
    {"Amount", "Please Enter Amount..."},
}};
}  // namespace

// The pointer leads into the static table, so it stays valid and the caller does not own it.
const FormPaper* FormNumbered(int form) {
  return form >= 1 && form <= kFormCount ? &kForms[static_cast<size_t>(form - 1)] : nullptr;
}

// A name without a prompt gives an empty string; AutoType then types nothing and goes on to turn
// the keys on.
std::string PromptFor(std::string_view field) {
  for (const auto& [name, prompt] : kPrompts)
    if (name == field) return std::string(prompt);
  return {};
}

}  // namespace game
