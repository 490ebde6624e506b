#pragma once
// The control questions of both lab works apart from any window: the question lines, the four
// answers of each page, the caption size and the right answer, and how a click is judged.
// Plain C++; the question window draws and judges with it.

#include <array>
#include <cstddef>
#include <string_view>

namespace orvel {

inline constexpr int FirstQuestionPage = 23;
inline constexpr int AnswerCount = 4;

// The entry of a page in a pair of per-lab tables that hold one entry a question page, from the
// first on; nullptr for a page or lab without one.
template <typename Entry, std::size_t Pages>
const Entry *questionPageEntry(const Entry (&rc)[Pages], const Entry (&rl)[Pages], int lab,
                               int page)
{
    const int index = page - FirstQuestionPage;
    if (index < 0 || index >= int(Pages))
        return nullptr;
    if (lab == 1)
        return &rc[index];
    if (lab == 2)
        return &rl[index];
    return nullptr;
}

struct Question {
    std::u16string_view line1;
    std::u16string_view line2; // empty when the question takes one line
    std::array<std::u16string_view, AnswerCount> answers;
    int right;          // the right answer button, 1 to 4
    double captionSize; // points, the same for the four buttons
};

// lab 1 R-C, 2 R-L; nullptr for a page or lab without a question.
const Question *question(int lab, int page);

enum class Verdict { NotJudged, Right, Wrong };

// The verdict on answer button 1-4 of the lab's question window while the page is shown; a page
// without a question is not judged.
Verdict judge(int lab, int page, int button);

} // namespace orvel
