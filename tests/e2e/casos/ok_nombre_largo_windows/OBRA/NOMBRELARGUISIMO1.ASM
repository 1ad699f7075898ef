        ORG $0800
        SWI
        END
