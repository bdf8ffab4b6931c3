#pragma once
// A fake of the application's services that records what lower layers asked of them.
#include "platform/app_hooks.h"

#include <string>
#include <vector>

class RECORDING_HOOKS : public APP_HOOKS
{
  public:
    std::vector<std::string> errors;    // texts of error boxes, in order
    std::vector<std::string> messages;  // "title|text" of message boxes
    std::vector<int> answers;           // scripted answers of message boxes, used in order
    int progress_steps = 0;

    RECORDING_HOOKS() { previous_ = install_app_hooks(this); }
    ~RECORDING_HOOKS() override { install_app_hooks(previous_); }

    void error_msgbox(const char* text, const char*) override { errors.emplace_back(text ? text : ""); }
    int msgbox(const char* title, const char* text, int, const char*, int32_t) override
    {
        messages.push_back(std::string(title ? title : "") + "|" + (text ? text : ""));
        if (answers.empty())
            return 0;
        int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void show_progress_bar(const char*, const char*, int32_t, bool) override {}
    void set_progress_bar_message(const char*) override {}
    void step_progress_bar() override { ++progress_steps; }
    void close_progress_bar() override {}

  private:
    APP_HOOKS* previous_ = nullptr;
};
