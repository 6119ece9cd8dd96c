/* Loaded after the test bed's preload library: answers fstat() for the device
 * nodes it emulates.  Those nodes are plain files in the test bed, but hidapi
 * asks the open descriptor for the character device's numbers to find the
 * device in sysfs, so without this an emulated board would take another path
 * than a real one.  The numbers come from the test bed's own record,
 * $UMOCKDEV_DIR/dev/.node/<node name with '/' as '_'> -> "major:minor". */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

/* The device numbers of the emulated node open as fd; 0 when it is none. */
static dev_t emulated_node_numbers(int fd)
{
    const char *root = getenv("UMOCKDEV_DIR");
    if (!root || !*root)
        return 0;

    char fd_link[64];
    char target[PATH_MAX];
    snprintf(fd_link, sizeof fd_link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(fd_link, target, sizeof target - 1);
    if (length < 0)
        return 0;
    target[length] = '\0';

    const size_t root_length = strlen(root);
    if (strncmp(target, root, root_length) != 0 || strncmp(target + root_length, "/dev/", 5) != 0)
        return 0;

    char record[PATH_MAX];
    const int prefix = snprintf(record, sizeof record, "%s/dev/.node/", root);
    if (prefix < 0 || (size_t)prefix + strlen(target + root_length + 5) >= sizeof record)
        return 0;
    char *name = record + prefix;
    strcpy(name, target + root_length + 5);
    for (char *c = name; *c; ++c)
        if (*c == '/')
            *c = '_';

    char numbers[32];
    const ssize_t numbers_length = readlink(record, numbers, sizeof numbers - 1);
    if (numbers_length < 0)
        return 0;
    numbers[numbers_length] = '\0';
    unsigned major_number, minor_number;
    if (sscanf(numbers, "%u:%u", &major_number, &minor_number) != 2)
        return 0;
    return makedev(major_number, minor_number);
}

/* A plain file's status, turned into a character device's. */
#define ANSWER_AS_CHARACTER_DEVICE(fd, st)                   \
    do {                                                     \
        const dev_t numbers = emulated_node_numbers(fd);     \
        if (numbers != 0) {                                  \
            (st)->st_mode = ((st)->st_mode & ~S_IFMT) | S_IFCHR; \
            (st)->st_rdev = numbers;                         \
        }                                                    \
    } while (0)

int fstat(int fd, struct stat *st)
{
    static int (*real_fstat)(int, struct stat *);
    if (!real_fstat)
        real_fstat = (int (*)(int, struct stat *))dlsym(RTLD_NEXT, "fstat");
    const int result = real_fstat(fd, st);
    if (result == 0)
        ANSWER_AS_CHARACTER_DEVICE(fd, st);
    return result;
}

int fstat64(int fd, struct stat64 *st)
{
    static int (*real_fstat64)(int, struct stat64 *);
    if (!real_fstat64)
        real_fstat64 = (int (*)(int, struct stat64 *))dlsym(RTLD_NEXT, "fstat64");
    const int result = real_fstat64(fd, st);
    if (result == 0)
        ANSWER_AS_CHARACTER_DEVICE(fd, st);
    return result;
}
