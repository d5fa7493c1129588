#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <optional>

// While it lives, the thread that made it gives up the superuser's rights to pass over file
// modes (to read, write and search what the modes forbid), so that a test run as root sees a
// file or a folder as a user would. Capabilities belong to a thread: the test must use the
// files from this one. For a user it changes nothing.
class SansPrivileges {
public:
    SansPrivileges() : mAvant(Lire()) {
        if (!mAvant)
            return;
        Caps sans = *mAvant;
        for (auto& d : sans.donnees)
            d.effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        Ecrire(sans);
    }
    ~SansPrivileges() {
        if (mAvant)
            Ecrire(*mAvant);
    }
    SansPrivileges(const SansPrivileges&) = delete;
    SansPrivileges& operator=(const SansPrivileges&) = delete;

private:
    struct Caps {
        __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct donnees[_LINUX_CAPABILITY_U32S_3]{};
    };
    static std::optional<Caps> Lire() {
        Caps c;
        if (syscall(SYS_capget, &c.entete, c.donnees) != 0)
            return std::nullopt;
        return c;
    }
    static void Ecrire(Caps c) { syscall(SYS_capset, &c.entete, c.donnees); }

    std::optional<Caps> mAvant;
};
