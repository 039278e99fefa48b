#pragma once

// The wait cursor over every window of the program for as long as it lives. Work that
// keeps the event loop from running shows it; the cursor before it comes back however
// the work ends.
class Wait_cursor {
public:
    Wait_cursor();
    ~Wait_cursor();
    Wait_cursor(Wait_cursor const&) = delete;
    Wait_cursor& operator=(Wait_cursor const&) = delete;
};
