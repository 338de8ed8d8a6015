' Sieve of Eratosthenes: how many primes there are up to 10,000,000, in an INTEGER array.
DEFLNG A-Z
DIM composite(10000000) AS INTEGER
count = 0
FOR i = 2 TO 10000000
  IF composite(i) = 0 THEN
    count = count + 1
    FOR j = i + i TO 10000000 STEP i
      composite(j) = 1
    NEXT j
  END IF
NEXT i
PRINT count
