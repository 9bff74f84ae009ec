// One ambient hazard of a map. Least form until weather is built.
#pragma once

class Weather {
public:
    virtual ~Weather() = default;
    int nRuns = 0;
    // One tick of the hazard.
    void run(int kind = 0) {
        (void)kind;
        ++nRuns;
    }
};
