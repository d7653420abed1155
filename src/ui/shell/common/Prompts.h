#pragma once

#include <functional>
#include <string>

namespace idle {

class InputField;

// Tells the player, in a toast, why nothing happened.
void Refuse(std::string reason);

// Puts a yes-or-no question; "no" does nothing.
void AskToConfirm(const std::string& question, std::function<void()> action);

// What the player typed, as a 32-bit whole number; 0 for any other text.
int NumberIn(const InputField& input);

}  // namespace idle
