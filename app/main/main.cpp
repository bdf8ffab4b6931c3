// Program entry. The window and main loop arrive with the platform's window work;
// until then the program only reports what it is.
#include <cstdio>

int main(int, char**)
{
    std::puts("Vorn Baseball");
    return 0;
}
