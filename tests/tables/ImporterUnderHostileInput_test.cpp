// The importer executable against workbooks that declare sizes they do not
// hold, run under a memory limit: each fails alone with a clear error naming
// its file, and the process exits non-zero instead of aborting.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "HostileWorkbooks.h"
#include "TestWorld.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer reserves far more address space than any limit allows
#else
constexpr bool kSanitized = false;
#endif

constexpr rlim_t kAddressSpace = rlim_t{1} << 30;

struct ImportRun {
  int status = -1;
  long peakKb = 0;
  std::string output;
};

ImportRun Import(const fs::path& dir, const std::vector<std::string>& workbooks) {
  const std::string log = (dir / "import.log").string();
  std::vector<std::string> args = {ZINDLE_TABLE_IMPORTER_EXE, "--resources", (dir / "content/Resources").string()};
  args.insert(args.end(), workbooks.begin(), workbooks.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ImportRun run;
  pid_t child = fork();
  if (child == 0) {
    if (!kSanitized) {
      rlimit limit{kAddressSpace, kAddressSpace};
      setrlimit(RLIMIT_AS, &limit);
    }
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  rusage usage{};
  wait4(child, &run.status, 0, &usage);
  run.peakKb = usage.ru_maxrss;
  run.output = platform::File::ReadAllText(log).value_or("");
  return run;
}

TEST(ImporterUnderHostileInput, ForgedSizesAHugeDimensionAndAWideRowAreClearErrorsInBoundedMemory) {
  test::TempDir dir;
  const fs::path forged = dir.path() / "forged.xlsx", huge = dir.path() / "huge.xlsx", wide = dir.path() / "wide";
  ASSERT_TRUE(test::WriteForgedSizeWorkbook(forged));
  ASSERT_TRUE(test::WriteHugeDimensionWorkbook(huge));
  ASSERT_TRUE(test::WriteWideRowFolder(wide));
  for (const fs::path& file : {forged, huge, wide / "Unit.tsv"}) EXPECT_LT(fs::file_size(file), 1u << 20);

  ImportRun run = Import(dir.path(), {forged.string(), huge.string(), wide.string()});
  ASSERT_TRUE(WIFEXITED(run.status)) << "the importer ended by signal " << WTERMSIG(run.status) << "\n" << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  for (const std::string& line :
       {"error: " + forged.string() + ": xl/worksheets/sheet1.xml declares 4294967280 bytes",
        "error: " + huge.string() + ": xl/worksheets/sheet1.xml: the sheet \"Unit\": its used range",
        "error: " + wide.string() + "/Unit.tsv: line 1 has more than the 16384 cells"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\nin:\n" << run.output;
  EXPECT_EQ(run.output.find("bad_alloc"), std::string::npos) << run.output;
  EXPECT_LT(run.peakKb, (kSanitized ? 1024 : 256) * 1024) << "peak resident memory in KiB";
}

}  // namespace
