#!/no/such/interpreter
# A help viewer that is there but cannot start: the program that would run it is not.
