// Started by the launch benchmark: tells it that it runs by writing one byte
// to the pipe its first argument names.
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const int pipe = ::open(argv[1], O_WRONLY);
    if (pipe < 0)
        return 1;
    const char started = 1;
    const bool written = ::write(pipe, &started, 1) == 1;
    ::close(pipe);
    return written ? 0 : 1;
}
