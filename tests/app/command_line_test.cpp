// The three tools' command lines as a person types them: --help and --version answer alike on
// standard output, an unknown option is named, and --lang refuses a language the content has
// no texts for, listing those it has.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/command_options.h"
#include "tests/support/run_doors.h"

namespace {

// Starts each tool by its path through testsupport::runDoors and compares the exit code, standard
// output and error text with fixed strings. The process tests loop over one shared table, so a new
// row is covered by them at once; takesLanguage keeps a tool out of the --lang test. The last test
// starts no process: it calls app::readCommandLine directly, with handlers that store into local
// variables, and examines the variant that comes back.
struct Tool {
    const char* name;
    const char* path;
    bool takesLanguage;
};

const std::vector<Tool> kTools{
    {"doors", DOORS_PATH, true},
    {"doors-driver", DRIVER_PATH, true},
    {"doors-check", CHECK_PATH, false},
};

testsupport::DoorsRun run(const Tool& tool, const std::vector<std::string>& args) {
    return testsupport::runDoors(tool.path, args);
}

TEST(CommandLine, HelpAndVersionAnswerAlikeOnEveryTool) {
    for (const Tool& t : kTools) {
        SCOPED_TRACE(t.name);
        for (const char* help : {"--help", "-h"}) {
            const auto r = run(t, {help});
            EXPECT_EQ(r.code, 0);
            // rfind with position 0 can match only at index 0, so this tests that the output
            // starts with the usage line without fixing the rest of it.
            EXPECT_EQ(r.output.rfind(std::string("usage: ") + t.name + " ", 0), 0u) << r.output;
        }
        const auto r = run(t, {"--version"});
        EXPECT_EQ(r.code, 0);
        // The whole output is compared, so the version literal here has to change together with
        // the version the tools print.
        EXPECT_EQ(r.output, std::string(t.name) + " 0.9.0\n");
    }
}

TEST(CommandLine, AnUnknownOptionIsNamedAndTheUsageFollows) {
    for (const Tool& t : kTools) {
        SCOPED_TRACE(t.name);
        const auto r = run(t, {"--bogus"});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.errors.rfind(std::string(t.name) + ": unknown option --bogus\nusage: ", 0), 0u)
            << r.errors;
        // A refused command line writes to the error stream alone; a script reading standard
        // output gets nothing to misread.
        EXPECT_EQ(r.output, "");
    }
}

TEST(CommandLine, AnUnsupportedLanguageIsRefusedWithTheSupportedOnes) {
    for (const Tool& t : kTools) {
        if (!t.takesLanguage) continue;
        SCOPED_TRACE(t.name);
        const auto r = run(t, {"--lang", "fr"});
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.errors.find("unsupported language \"fr\" (supported: en, vi)"),
                  std::string::npos)
            << r.errors;
    }
}

TEST(CommandOptions, ValuesInBothSpellingsFlagsAndWhatIsWrong) {
    std::string data;
    bool stats = false;
    std::vector<std::string> files;
    // The handlers capture the locals above by reference, so the options must not be used after
    // those go out of scope.
    const std::vector<app::CommandOption> options{
        {"--data", true,
         [&](const std::string& v) {
             data = v;
             return std::string();
         }},
        {"--stats", false,
         [&](const std::string&) {
             stats = true;
             return std::string();
         }},
    };
    auto take = [&](const std::string& f) {
        files.push_back(f);
        return std::string();
    };
    // Plain words stand on both sides of the options, which shows that files and options may be
    // mixed and that files keep their order.
    auto read = app::readCommandLine({"a", "--data=d", "--stats", "b"}, options, take);
    ASSERT_TRUE(std::holds_alternative<app::CommandRequest>(read));
    EXPECT_EQ(data, "d");
    EXPECT_TRUE(stats);
    EXPECT_EQ(files, (std::vector<std::string>{"a", "b"}));

    struct Case {
        std::vector<std::string> args;
        std::string why;
    };
    // A value after "=" is cut off before the name is looked up or reported: "--nope=2" is
    // answered with "--nope".
    const std::vector<Case> wrong{
        {{"--data"}, "--data needs a value"},
        {{"--stats=1"}, "--stats takes no value"},
        {{"--nope"}, "unknown option --nope"},
        {{"--nope=2"}, "unknown option --nope"},
    };
    for (const Case& c : wrong) {
        auto r = app::readCommandLine(c.args, options, take);
        // The assertion has to come first, because std::get throws when the variant holds the
        // other type.
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.args[0];
        EXPECT_EQ(std::get<std::string>(r), c.why);
    }
    // Without the third argument nothing accepts plain words, so "x" becomes an error instead of a
    // file.
    auto noFiles = app::readCommandLine({"x"}, options);
    ASSERT_TRUE(std::holds_alternative<std::string>(noFiles));
    EXPECT_EQ(std::get<std::string>(noFiles), "unexpected argument x");
}

}  // namespace
