 ORG $10
 INCLUDE "./P.lst"
 END
