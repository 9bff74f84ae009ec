// Process-wide replacement of the allocation functions (filled in by the porting layer).
