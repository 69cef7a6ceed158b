#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace Testing {

/// While it lives no file can grow beyond a few bytes, as on a disk that fills up in the middle of a write.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tight{8, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _limit{};
};

/// While it lives, every thread of the process is a user that owns none of the test's files, so that their
/// permissions hold even for root.
class AsAnotherUser {
public:
    static constexpr uid_t NOBODY = 65534;

    AsAnotherUser()
    {
        if (_isRoot && seteuid(NOBODY) != 0) {
            ADD_FAILURE() << "Cannot act as another user";
        }
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

    ~AsAnotherUser()
    {
        if (_isRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

private:
    bool _isRoot = geteuid() == 0;
};

} // namespace Testing
