# Stage 2: a small creature whose forest is being destroyed begs the hero for help, gets a lecture
# instead, and offers to fight at his side: it is Pudy, the healing pet, who joins when the scene ends
# (stages.story). Lines: data/texts/story_2.tsv.
scene 2 pet_heal

step 1
	arrive pet_1_heal_show_right
	say left player 1 pause

step 2 say right ? 3 pause
step 3 say left player 3
step 4 say left player 2
step 5 say right ? 2
step 6 say left player 3
step 7 say right ? 1
step 8 say right ? 2

# Named at last.
step 9 say right pudy 3
step 10 say right pudy 2
