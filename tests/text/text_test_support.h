/*
 * Gives each text or template test a temporary folder to work in, and helpers that write files
 * where the engines look for them.
 */
#pragma once
// A fresh $MYCUSTDATA for text and template tests, with every process-wide state of the
// engines back at its start.
#include <gtest/gtest.h>

#include <string>

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "platform/folder.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "text/text_engine.h"
#include "text/text_settings.h"
#include "util/random_numbers.h"

class TEXT_TEST : public ::testing::Test
{
  public:
    std::string custom;
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        custom = kwel_test::make_temp_folder("textcust");
        FOLDER folder;
        folder.set_from_absolute_path(custom.c_str());
        // The engines find their files through this variable, so it must be set before a test
        // loads anything.
        set_path_variable("$MYCUSTDATA", folder);
        reset_text_settings();
        reset_missing_template_reports();
        reset_random_generator();
        clear_templates();
    }

    // Repeats most of the clearing done in SetUp, so that tests outside this fixture also find
    // clean state. A derived TearDown has to call this one.
    void TearDown() override
    {
        clear_templates();
        reset_text_engine();
        reset_text_settings();
        reset_random_generator();
        remove_path_variable("$MYCUSTDATA");
    }

    void write_template(const std::string& name, const std::string& bytes)
    {
        kwel_test::write_file(custom + "/templates/" + name, bytes);
    }

    // The default name is the file that load_default_text_file() reads.
    void write_text_file(const std::string& xml, const char* name = "english.xml")
    {
        kwel_test::write_file(custom + "/text/" + name, xml);
    }
};
