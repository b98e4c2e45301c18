// What the module tests share: where the program and its libraries are, whether a shared object
// is still mapped, temporary folders, and environment variables set for one test.
#pragma once

#include "win16/kernel.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace module_tests {

inline std::filesystem::path ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Whether the dynamic loader still has the file mapped (asking does not load it).
inline bool IsMapped(const std::filesystem::path& file)
{
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "win16-modules-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A fixture for tests that load modules: each test must leave the selector table as it found it
// and the module it works with gone from the module table.
class ModuleTest : public testing::Test {
protected:
    explicit ModuleTest(const char* module) : module_(module) {}

    void SetUp() override
    {
        GetModuleHandle("KERNEL"); // the system modules exist before the count is taken
        selectors_before_ = win16::LiveSelectorCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(GetModuleHandle(module_), HMODULE{}) << module_ << " is left in the module table";
        EXPECT_EQ(win16::LiveSelectorCount(), selectors_before_) << "a segment is left";
    }

private:
    const char* module_;
    uint32_t selectors_before_ = 0;
};

// An export of a loaded module, as the function type it has. A missing export stops the program
// here rather than at a call through a null pointer.
template <class F> F Export(HINSTANCE instance, const char* name)
{
    const FARPROC proc = GetProcAddress(instance, name);
    if (!proc) {
        std::fprintf(stderr, "module test: no export %s of instance %04X\n",
                     IS_INTRESOURCE(name) ? "by that ordinal" : name, HandleToWord(instance));
        std::abort();
    }
    return reinterpret_cast<F>(proc);
}

} // namespace module_tests
