SUB Plot
    TYPE Pt
        x AS INTEGER
    END TYPE
END SUB
