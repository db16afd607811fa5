#pragma once
// A fresh folder of its own under the system's temporary directory, named from `prefix` and a
// random suffix (never from a test's name, which may hold '/').

#include <filesystem>
#include <string>

namespace testsupport {

std::filesystem::path MakeTemporaryFolder(const std::string& prefix);

}  // namespace testsupport
