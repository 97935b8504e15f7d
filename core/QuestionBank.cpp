#include "QuestionBank.h"

namespace tarvelin {

// Placeholder until the reader lands.
void QuestionBank::LoadQuestions(const TitleReceiver&) {}

}  // namespace tarvelin
