#pragma once
#include <stdexcept>
#include <string>

namespace Vorlund::Engine {

// A skeleton file that cannot be used: names the file and what is wrong.
class SkeletonError : public std::runtime_error {
public:
    SkeletonError(std::string file, std::string reason);
    const std::string& File() const { return file_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string file_, reason_;
};

}  // namespace Vorlund::Engine
